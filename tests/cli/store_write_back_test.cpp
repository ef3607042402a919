// What a command-line run leaves in the store file: the bytes start-up writes
// back, and no save at all when the store already holds them.
#include <sys/stat.h>
#include <utime.h>

#include "program_run.h"
#include "support/param_name.h"

namespace {

struct WriteBackCase {
    const char* name;
    const char* before;  // the store file before the first run; null: no file
    QByteArray after;    // the file after it, as the program has always written it
};
void PrintTo(const WriteBackCase& row, std::ostream* out) { *out << row.name; }

// When the file was last written, to the nanosecond.
struct timespec ModifiedAt(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &status), 0) << path.toStdString();
    return status.st_mtim;
}

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

class StoreWriteBack : public ProgramRun, public testing::WithParamInterface<WriteBackCase> {};

TEST_P(StoreWriteBack, WritesTheSameBytesAndThenLeavesTheFileAlone) {
    const WriteBackCase& row = GetParam();
    if (row.before != nullptr) writeFile(storePath(), row.before);
    writeFile(work("notes.txt"), "Hello\r\n");

    ASSERT_EQ(run({"notes.txt"}).exitCode, 0);
    EXPECT_EQ(bytesOf(storePath()), row.after);

    // Back-dated, so that a save within the same clock tick would still show.
    const struct utimbuf past { 1000000000, 1000000000 };
    ASSERT_EQ(::utime(storePath().toLocal8Bit().constData(), &past), 0);
    const timespec saved = ModifiedAt(storePath());

    const RunResult again = run({"notes.txt"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_TRUE(ModifiedAt(storePath()) == saved) << "an up-to-date store was saved again";
    EXPECT_EQ(bytesOf(storePath()), row.after);
    EXPECT_EQ(entries(folder("config") + QStringLiteral("/Qorvex")), QStringList{"Qorvex.conf"});
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreWriteBack,
    testing::Values(
        WriteBackCase{"NoStoreYet", nullptr,
                      "[%General]\nChangeWWW=1\nInput=0\nOutFormat=0\nOutput=0\n"},
        // Damaged choices go back to their defaults, a greyed switch is
        // stored as ticked, and the other sections stay.
        WriteBackCase{"ChoicesAndSwitchesToMend",
                      "[%General]\nChangeFTP=2\nChangeWWW=0\nInput=1\nOutFormat=9\nOutput=banana\n"
                      "RemovePunctuation=0\nTitle=Kept\n\n[Files]\nIn0=/docs/a.txt\n",
                      "[Files]\nIn0=/docs/a.txt\n\n[%General]\nChangeFTP=1\nChangeWWW=0\nInput=1\n"
                      "OutFormat=0\nOutput=0\nRemovePunctuation=0\nTitle=Kept\n"},
        // A value held as a list is written back as text.
        WriteBackCase{"ChoiceReadAsAList", "[%General]\nInput=0,1\nOutFormat=2\n",
                      "[%General]\nChangeWWW=1\nInput=0\nOutFormat=2\nOutput=0\n"}),
    qv::test::RowName());
