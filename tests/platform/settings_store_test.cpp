/*
 * Checks how a settings store keeps texts by section and key, both over a QSettings INI file and
 * purely in memory. A typical test plants raw bytes with writeFile, opens the store, reads or
 * changes settings, closes it, and then compares the bytes on disk, the copies beside the file and
 * the values a newly opened store reads. Notices to the user gather in the shared list `warnings`,
 * so their count and order are part of what is tested. A file that cannot be kept as it stands
 * must be copied on the first change, not on opening or reading.
 */
#include <QDir>

#include "settings_fixture.h"
#include "support/param_name.h"

using SettingsStore = SettingsFile;

namespace {
const QString kGeneral = QStringLiteral("General");
const QString kFiles = QStringLiteral("Files");
}  // namespace

TEST_F(SettingsStore, KeepsTextsBySectionAndKeyInIniGroups) {
    qv::SettingsStore& store = open();
    // A key that was never written answers the caller's fallback, and asking for it stores nothing
    // in its place.
    EXPECT_EQ(store.ReadSetting(kGeneral, "Title", "fallback"), "fallback");
    store.WriteSetting(kGeneral, "Title", "  Hello, world  ");
    store.WriteSetting(kGeneral, "OutFormat", "3");
    store.WriteSetting(kFiles, "In0", "/home/me/notes.txt");
    // The second write to the same key replaces the first, so the reopened store must answer
    // other.txt.
    store.WriteSetting(kFiles, "In0", "/home/me/other.txt");
    close();

    // "General" is an ordinary group; QSettings marks it so that it does not
    // mean its own top level.
    const QByteArray bytes = bytesOf(path());
    EXPECT_TRUE(bytes.contains("[%General]\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[Files]\n")) << bytes.toStdString();

    qv::SettingsStore& again = open();
    // QSettings trims blanks around an unquoted value and splits it at commas. This text comes
    // back whole only if it was saved in quotes.
    EXPECT_EQ(again.ReadSetting(kGeneral, "Title", {}), "  Hello, world  ");
    EXPECT_EQ(again.ReadSetting(kGeneral, "OutFormat", {}), "3");
    EXPECT_EQ(again.ReadSetting(kFiles, "In0", {}), "/home/me/other.txt");
    EXPECT_EQ(again.ReadSetting(kFiles, "Out0", "none"), "none");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(path() + ".bak"));
}

TEST_F(SettingsStore, DeletingASectionLeavesTheOtherAlone) {
    writeFile("[%General]\nInput=True\nTitle=Old\n[Files]\nIn0=a.txt\n");
    qv::SettingsStore& store = open();
    store.DeleteSettingsSection(kGeneral);
    // Closing before the second open makes the checks below read what reached the file, not what
    // the first store still held.
    close();
    qv::SettingsStore& again = open();
    EXPECT_EQ(again.ReadSetting(kGeneral, "Title", "gone"), "gone");
    EXPECT_EQ(again.ReadSetting(kGeneral, "Input", "gone"), "gone");
    EXPECT_EQ(again.ReadSetting(kFiles, "In0", {}), "a.txt");
}

// A store in memory holds what it is given and what is written to it, and
// its sections go as a file's do; no file is involved.
TEST_F(SettingsStore, InMemoryReadsWritesAndDeletesSections) {
    // The initial values are keyed as "Section/Key", so "General/Title" is what ReadSetting finds
    // under section General and key Title.
    qv::SettingsStore store(
        qv::SettingsStore::Values{{"General/Title", "Given"}, {"Files/In0", "a.txt"}});
    EXPECT_EQ(store.ReadSetting(kGeneral, "Title", "fallback"), "Given");
    EXPECT_EQ(store.ReadSetting(kGeneral, "Footer", "fallback"), "fallback");
    store.WriteSetting(kGeneral, "OutFormat", "3");
    EXPECT_EQ(store.ReadSetting(kGeneral, "OutFormat", {}), "3");
    store.DeleteSettingsSection(kGeneral);
    EXPECT_EQ(store.ReadSetting(kGeneral, "Title", "gone"), "gone");
    EXPECT_EQ(store.ReadSetting(kFiles, "In0", {}), "a.txt");
    // With no file behind the store nothing can fail to be saved, so flush must report success
    // even after changes.
    EXPECT_TRUE(store.flush());
}

// Files QSettings cannot parse in full: what can be read is read, the user
// hears about it, and the file is copied before the first write changes it.
struct DamagedFile {
    // Becomes part of the test's name, so GoogleTest needs it to be unique within its suite and
    // made of letters, digits or underscores.
    const char* name;
    // A QByteArray built from a plain literal ends at the first NUL, so a row that contains one
    // has to pass its length as well.
    QByteArray bytes;
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as DamagedFile. Without it, a failure would show the row as a dump of the object's raw bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

// SettingsFile already brings in testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class DamagedStore : public SettingsFile, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStore, ReadsWhatItCanAndKeepsACopyBeforeWriting) {
    const QByteArray original = GetParam().bytes;
    writeFile(original);
    qv::SettingsStore& store = open();
    // ASSERT rather than EXPECT, because the next check indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("Qorvex: could not read all of the settings in " + path()))
        << warnings[0].toStdString();
    EXPECT_EQ(store.ReadSetting(kGeneral, "Title", {}), "Kept");
    EXPECT_FALSE(QFile::exists(path() + ".bak")) << "reading alone must not copy";

    store.WriteSetting(kGeneral, "Input", "1");
    // Checked while the store is still open: the copy has to exist by the time the first
    // WriteSetting returns, not merely after closing.
    EXPECT_EQ(bytesOf(path() + ".bak"), original);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[1], "Qorvex: kept a copy of the settings as " + path() + ".bak");

    // Further changes must leave the copy alone. One taken now could catch a file that already
    // holds Input=1, and the user's own text would be lost.
    store.WriteSetting(kGeneral, "Output", "1");
    store.DeleteSettingsSection(kFiles);
    close();
    EXPECT_EQ(warnings.size(), 2) << "one copy, one notice";
    EXPECT_EQ(bytesOf(path() + ".bak"), original);
    qv::SettingsStore& again = open();
    EXPECT_EQ(again.ReadSetting(kGeneral, "Input", {}), "1");
    EXPECT_EQ(again.ReadSetting(kGeneral, "Title", {}), "Kept");
}

// A new row needs Title=Kept under [%General], since the test reads it both before and after
// saving. It must also be something QSettings reports as an error, or the warning expected on
// opening never comes.
INSTANTIATE_TEST_SUITE_P(
    Garbage, DamagedStore,
    testing::Values(DamagedFile{"StrayLine", "this is not a setting\n[%General]\nTitle=Kept\n"},
                    DamagedFile{"UnclosedSection", "[%General]\nTitle=Kept\n[Files\nIn0=a.txt\n"},
                    DamagedFile{
                        "BinaryBytes",
                        QByteArray("[%General]\nTitle=Kept\n\0\x01\xff\xfe\x80 junk\n", 29)}),
    qv::test::RowName());

// The first warning comes from opening the damaged file and the second from the refused copy. Two
// changes are attempted, a write and a section delete, yet the refusal is announced once and the
// file keeps its exact bytes.
TEST_F(SettingsStore, WritesNothingWhenNoCopyCanBeKept) {
    const QByteArray original = "junk line\n[%General]\nTitle=Kept\n";
    writeFile(original);
    takeEveryCopyName();

    qv::SettingsStore& store = open();
    store.WriteSetting(kGeneral, "Title", "New");
    store.DeleteSettingsSection(kGeneral);
    close();

    ASSERT_EQ(warnings.size(), 2);
    // The start and the end of the message are matched separately, which leaves the reason between
    // the parentheses open.
    EXPECT_TRUE(warnings[1].startsWith("Qorvex: could not keep a copy of the settings as " +
                                       path() + ".bak ("))
        << warnings[1].toStdString();
    EXPECT_TRUE(warnings[1].endsWith("); the settings are not saved in this run"));
    EXPECT_EQ(bytesOf(path()), original);
}

TEST_F(SettingsStore, AFolderInPlaceOfTheFileStartsWithDefaultsAndSaysSo) {
    // A folder under the settings file's own name can be neither read nor written as a file, so
    // both paths fail in one test.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Qorvex.conf"));
    qv::SettingsStore& store = open();
    EXPECT_EQ(store.ReadSetting(kGeneral, "Title", "default"), "default");
    store.WriteSetting(kGeneral, "Title", "New");
    EXPECT_FALSE(store.flush());
    close();
    // One notice for the failed read and one for the failed save. The close after the failed flush
    // must not repeat the second.
    ASSERT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
    EXPECT_EQ(warnings[0], "Qorvex: could not read the settings in " + path() +
                               "; the options start from their defaults");
    EXPECT_EQ(warnings[1], "Qorvex: could not save the settings in " + path());
}

TEST_F(SettingsStore, SaysSoWhenASoundFileCannotBeWritten) {
    // A config folder that is a file: the store cannot be created beneath it.
    writeFile("");
    QSettings settings(path() + "/Qorvex.conf", QSettings::IniFormat);
    // Built by hand because the path differs from the fixture's. `settings` is declared first and
    // so is destroyed after the store that was given it.
    qv::SettingsStore store(settings, [this](const QString& line) { warnings << line; });
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(store.flush()) << "nothing written, nothing lost";
    store.WriteSetting(kGeneral, "Input", "0");
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], "Qorvex: could not save the settings in " + path() + "/Qorvex.conf");
}

// Files QSettings reads without complaint but not as they are written: the
// first save would drop text, so the file is copied first and the user hears
// about it once.
class MisreadStore : public SettingsFile, public testing::WithParamInterface<DamagedFile> {};

// QSettings reports no error for these files, so opening stays silent, unlike with the damaged
// ones. The first notice comes with the first write.
TEST_P(MisreadStore, KeepsACopyBeforeTheFirstWrite) {
    const QByteArray original = GetParam().bytes;
    writeFile(original);
    qv::SettingsStore& store = open();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    // The answer is dropped because it differs from row to row; what counts is that reading leaves
    // no copy behind.
    store.ReadSetting(kGeneral, "Title", {});
    EXPECT_FALSE(QFile::exists(path() + ".bak")) << "reading alone must not copy";

    store.WriteSetting(kGeneral, "Input", "1");
    store.WriteSetting(kGeneral, "Output", "1");
    close();
    EXPECT_EQ(bytesOf(path() + ".bak"), original);
    // Comparing the whole list also proves that the second write added no notice of its own.
    EXPECT_EQ(warnings, QStringList{"Qorvex: kept a copy of the settings as " + path() +
                                    ".bak; saving rewrites lines of it that do not read back "
                                    "as written"});

    // What the program saved reads back as written: no second copy.
    warnings.clear();
    open().WriteSetting(kGeneral, "Input", "0");
    close();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(bytesOf(path() + ".bak"), original);
}

// Each row loses something when saved. With DuplicateKey, for example, a key holds one value, so
// First and Second cannot both be written back. In Latin1Text the lone byte E9 is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    ReadNotAsWritten, MisreadStore,
    testing::Values(DamagedFile{"QuoteLeftOpen", "[%General]\nTitle=\"abc\nFooter=keep\n"},
                    DamagedFile{"Latin1Text", "[%General]\nTitle=caf\xe9\n"},
                    DamagedFile{"CommentLine", "; my settings\n[%General]\nTitle=Kept\n"},
                    DamagedFile{"DuplicateKey", "[%General]\nTitle=First\nTitle=Second\n"},
                    DamagedFile{"SameSectionTwice",
                                "[Files]\nIn0=a\n[%General]\nTitle=t\n[Files]\nIn0=b\n"},
                    DamagedFile{"CommentAfterValue", "[%General]\nTitle=Kept ; was Old\n"},
                    DamagedFile{"InnerQuotes", "[%General]\nTitle=say \"hi\"\n"},
                    DamagedFile{"LineContinued", "[%General]\nTitle=one \\\ntwo\n"}),
    qv::test::RowName());

TEST_F(SettingsStore, WritesNothingWhenNoCopyOfAMisreadFileCanBeKept) {
    const QByteArray original = "[%General]\n; keep me\nTitle=Kept\n";
    writeFile(original);
    takeEveryCopyName();
    qv::SettingsStore& store = open();
    store.WriteSetting(kGeneral, "Title", "New");
    store.DeleteSettingsSection(kFiles);
    close();
    // One warning, not two as for a damaged file, because QSettings reads this one without an
    // error and opening says nothing.
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].startsWith("Qorvex: could not keep a copy of the settings as " +
                                       path() + ".bak ("))
        << warnings[0].toStdString();
    EXPECT_EQ(bytesOf(path()), original);
}

// A copy kept earlier (by hand, or by an earlier run) is never replaced: the
// new one takes the next name.
TEST_F(SettingsStore, EarlierCopiesKeepTheirNames) {
    const QByteArray original = "junk line\n[%General]\nTitle=Kept\n";
    writeFile(original);
    {
        // The inner block closes the file, so its bytes are on disk before the store looks for a
        // free name. Its content differs from the original, so an overwrite would show.
        QFile planted(path() + ".bak");
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("planted");
    }
    open().WriteSetting(kGeneral, "Title", "New");
    close();
    EXPECT_EQ(bytesOf(path() + ".bak"), "planted");
    EXPECT_EQ(bytesOf(path() + ".2.bak"), original);
    // The last entry is checked because opening this damaged file has already put a warning in the
    // list.
    EXPECT_EQ(warnings.back(), "Qorvex: kept a copy of the settings as " + path() + ".2.bak");
}

// Runs at once that all read a file needing a copy: the first to write keeps
// it; the others find the file saved by then, with nothing left to lose.
TEST_F(SettingsStore, RunsAtOnceKeepOneCopy) {
    const QByteArray original = "; my settings\n[%General]\nTitle=Kept\n";
    writeFile(original);
    qv::SettingsStore& first = open();
    // Opened before the first store writes, so both stores have met the file while it still held
    // its comment line.
    QSettings otherFile(path(), QSettings::IniFormat);
    QStringList otherWarnings;
    // A separate list shows which of the two stores spoke.
    qv::SettingsStore other(otherFile, [&](const QString& line) { otherWarnings << line; });

    first.WriteSetting(kGeneral, "Input", "1");
    close();
    other.WriteSetting(kGeneral, "Output", "1");
    EXPECT_TRUE(other.flush());

    EXPECT_TRUE(otherWarnings.isEmpty()) << otherWarnings.join('\n').toStdString();
    EXPECT_EQ(bytesOf(path() + ".bak"), original);
    EXPECT_FALSE(QFile::exists(path() + ".2.bak"));
    // A further QSettings reads the outcome: both stores' keys and the untouched Title must be
    // there, so the later save may not undo the earlier one.
    const QSettings saved(path(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("General/Input").toString(), "1");
    EXPECT_EQ(saved.value("General/Output").toString(), "1");
    EXPECT_EQ(saved.value("General/Title").toString(), "Kept");
}

// Whatever text the program stores, and plain files written by hand, read
// back as written: rewriting them keeps no copy and says nothing.
TEST_F(SettingsStore, ItsOwnFilesAndPlainHandWrittenOnesNeedNoCopy) {
    // Texts that clash with INI syntax or with QSettings' own marks, such as a leading "@". The
    // one with control characters is split into pieces so that the compiler does not read "\0" and
    // "1" as one escape; its length is 4 + 10 + 7 + 1 = 22 bytes.
    const QStringList values{
        "",
        "Converted by Quorvel",
        "  Hello, world  ",
        "say \"hi\"; then = go",
        "C:\\notes\\a.txt",
        "tab\there\r\nnew line\a\b\f\v",
        QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbb\xbf"),
        "@home",
        "@@twice",
        "@Invalid()",
        QString::fromUtf8(QByteArray("nul\0"
                                     "1 and esc\x1b"
                                     "9 and \x7f"
                                     "f",
                                     22)),
        "'single' and ?",
        "[not a section]",
        "#not a comment",
    };
    qv::SettingsStore& store = open();
    // Even indexes go to Files and odd ones to General: Key0 lands in Files, Key1 in General. The
    // index in the key keeps the values apart.
    for (qsizetype i = 0; i < values.size(); ++i)
        store.WriteSetting(i % 2 ? kGeneral : kFiles, "Key" + QString::number(i), values[i]);
    close();
    qv::SettingsStore& again = open();
    for (qsizetype i = 0; i < values.size(); ++i)
        ASSERT_EQ(again.ReadSetting(i % 2 ? kGeneral : kFiles, "Key" + QString::number(i), {}),
                  values[i]);
    // A copy is made on a change, not on reading, so this write is what puts the saved file to the
    // test.
    again.WriteSetting(kGeneral, "Input", "1");
    close();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString() << "\n"
                                    << bytesOf(path()).toStdString();
    EXPECT_FALSE(QFile::exists(path() + ".bak"));

    // Mixes line endings, blanks around "=", a tab, a quoted value and a comma list. [General] is
    // QSettings' top level and [%General] the group of that name, so the two do not count as one
    // section written twice.
    writeFile(
        "[General]\r\nTop = level \r\n\r\n[%General]\r\n\tTitle=Hand  made\r\n"
        "[Files]\nIn0=\"/a b/c.txt \"\nIn1=a, b,c\n");
    open().WriteSetting(kGeneral, "Input", "1");
    close();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(path() + ".bak"));
}
