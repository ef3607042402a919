/*
 * Checks the table of settings and the typed reads and writes built on it, against a store on a
 * private INI file. Bad or missing stored values must read as defaults, and an older layout must
 * be cleared without losing the recent files. Tests that need existing content call writeFile
 * before open, because open builds the store on that file.
 */
#include "platform/settings_layout.h"

#include <set>
#include <string>

#include "convert/format.h"
#include "settings_fixture.h"
#include "support/param_name.h"

using qv::Setting;
using SettingsLayout = SettingsFile;

TEST_F(SettingsLayout, EveryKeyHasItsOwnNameAndAnInRangeDefault) {
    std::set<QString> names;
    for (const qv::SettingKey& row : qv::SettingsLayout()) {
        // Section and key are joined, so only a repeated pair counts as a duplicate; the same key
        // name may appear in both sections.
        const QString name = row.section.toString() + QLatin1Char('/') + row.key.toString();
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        EXPECT_TRUE(row.section == u"General" || row.section == u"Files");
    }
    // An empty store reads every numeric key as its default, so no default
    // falls outside its own range.
    qv::SettingsStore& store = open();
    for (const qv::SettingKey& row : qv::SettingsLayout()) {
        // These two forms have no whole number to compare with the default.
        if (row.form == qv::SettingForm::Text || row.form == qv::SettingForm::Position) continue;
        EXPECT_EQ(qv::ReadNumber(store, row.setting), row.defaultText.toInt())
            << row.key.toString().toStdString();
    }
    // The index goes straight into the key's name, counted from 0.
    EXPECT_EQ(qv::Describe(qv::RecentInputKey(3)).key, u"In3");
    EXPECT_EQ(qv::Describe(qv::RecentOutputKey(4)).key, u"Out4");
    EXPECT_EQ(qv::Describe(qv::RecentOutputKey(0)).section, u"Files");
}

TEST_F(SettingsLayout, TextsComeBackAsStoredOrAsTheirDefault) {
    // QSettings keeps plain [General] for keys without a group, so a group really called General
    // is spelled [%General]. The quotes preserve the outer spaces of the title. FontFace is
    // present but empty and must stay empty, while Footer and ListType are absent and take their
    // defaults.
    writeFile("[%General]\nTitle=\"  Spaced title  \"\nFontFace=\n");
    qv::SettingsStore& store = open();
    EXPECT_EQ(qv::ReadText(store, Setting::Title), "  Spaced title  ");
    EXPECT_EQ(qv::ReadText(store, Setting::FontFace), "");
    EXPECT_EQ(qv::ReadText(store, Setting::Footer), "Enter your footer here");
    EXPECT_EQ(qv::ReadText(store, Setting::ListType), "Unordered");
}

// Stored text that is not a whole number, or a number its key cannot hold,
// reads as the key's default.
struct NumberCase {
    const char* name;
    Setting setting;
    const char* stored;
    int expected;
};
void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

// The first index past the format list.
const std::string kPastTheFormats = std::to_string(qv::ListedFormats().size());

// SettingsFile is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StoredNumber : public SettingsFile, public testing::WithParamInterface<NumberCase> {};

TEST_P(StoredNumber, ReadsInRangeOrFallsBackToTheDefault) {
    const NumberCase& row = GetParam();
    qv::SettingsStore& store = open();
    // WriteText puts the raw text in the store, so the range check under test is the one made on
    // reading.
    qv::WriteText(store, row.setting, QString::fromUtf8(row.stored));
    EXPECT_EQ(qv::ReadNumber(store, row.setting), row.expected);
}

// Rejected values are not clamped: EmailCheck "3" reads as 1, not as the highest accepted state 2.
// "3.0" is refused although its value is whole, and "99999999999" does not fit a 32-bit int. The
// row built from kPastTheFormats keeps only a pointer, so that string has to outlive the tests.
INSTANTIATE_TEST_SUITE_P(
    Forms, StoredNumber,
    testing::Values(NumberCase{"LastClassicFormat", Setting::OutFormat, "5", 5},
                    NumberCase{"StructuredFormat", Setting::OutFormat, "6", 6},
                    NumberCase{"FormatPastTheList", Setting::OutFormat, kPastTheFormats.c_str(), 0},
                    NumberCase{"NegativeFormat", Setting::OutFormat, "-1", 0},
                    NumberCase{"FormatWord", Setting::OutFormat, "html", 0},
                    NumberCase{"FormatWithFraction", Setting::OutFormat, "3.0", 0},
                    NumberCase{"EmptyFormat", Setting::OutFormat, "", 0},
                    NumberCase{"HugeFormat", Setting::OutFormat, "99999999999", 0},
                    NumberCase{"FileChoice", Setting::Output, "1", 1},
                    NumberCase{"ChoiceBeyondFile", Setting::Input, "2", 0},
                    NumberCase{"GreyedSwitch", Setting::ChangeWWW, "2", 2},
                    NumberCase{"ClearSwitch", Setting::ChangeFTP, "0", 0},
                    NumberCase{"CheckBeyondGreyed", Setting::EmailCheck, "3", 1},
                    NumberCase{"OldTrueInCheck", Setting::WebPage, "True", 1},
                    NumberCase{"BannerOutOfRange", Setting::BannerDisabled, "9", 2},
                    NumberCase{"Html5Style", Setting::PageStyle, "1", 1},
                    NumberCase{"StyleBeyondHtml5", Setting::PageStyle, "2", 0},
                    NumberCase{"CreditAbsentIsOn", Setting::Credit, "", 1}),
    qv::test::RowName());

// Both values are exact in binary, so comparing floats with == is sound here. Whole numbers are
// written without a fraction: -30.0f becomes "-30".
TEST_F(SettingsLayout, PositionsRoundTripAsSinglePrecisionText) {
    qv::SettingsStore& store = open();
    qv::WritePosition(store, Setting::PositionLeft, 2475.5f);
    qv::WritePosition(store, Setting::PositionTop, -30.0f);
    EXPECT_EQ(qv::ReadText(store, Setting::PositionLeft), "2475.5");
    EXPECT_EQ(qv::ReadText(store, Setting::PositionTop), "-30");
    EXPECT_EQ(qv::ReadPosition(store, Setting::PositionLeft, 0), 2475.5f);
    EXPECT_EQ(qv::ReadPosition(store, Setting::PositionTop, 0), -30.0f);

    // The fallback 777 differs from the -30 stored before, so a stale value cannot pass for it.
    // "nan" and "inf" are refused though they name float values, "12px" for its trailing letters,
    // and "1e999" because it overflows.
    for (const char* bad : {"", "left", "12px", "nan", "inf", "1e999"}) {
        qv::WriteText(store, Setting::PositionTop, QString::fromLatin1(bad));
        EXPECT_EQ(qv::ReadPosition(store, Setting::PositionTop, 777.0f), 777.0f) << bad;
    }
}

TEST_F(SettingsLayout, LinkSwitchesStoreOneWhenTheBoxIsNotClear) {
    qv::SettingsStore& store = open();
    // The first std::pair fixes the element type for the braced ones after it. The greyed state 2
    // is stored as "1", so it does not survive being written this way.
    for (const auto& [value, stored] : {std::pair{0, "0"}, {1, "1"}, {2, "1"}}) {
        qv::WriteLinkSwitch(store, Setting::ChangeFTP, value);
        EXPECT_EQ(qv::ReadText(store, Setting::ChangeFTP), stored) << value;
    }
    // WriteNumber, by contrast, stores the number as it is.
    qv::WriteNumber(store, Setting::OutFormat, 4);
    EXPECT_EQ(qv::ReadText(store, Setting::OutFormat), "4");
}

// An "Input" of exactly "True" or "False" marks an older layout of "General".
struct OlderLayoutCase {
    const char* input;
    // Whether ClearOlderLayout reports, and carries out, the deletion.
    bool cleared;
};
void PrintTo(const OlderLayoutCase& row, std::ostream* out) { *out << row.input; }

class OlderLayout : public SettingsFile, public testing::WithParamInterface<OlderLayoutCase> {};

TEST_P(OlderLayout, DeletesGeneralAndKeepsTheRecentFiles) {
    writeFile("[%General]\nInput=" + QByteArray(GetParam().input) +
              "\nTitle=Old title\n[Files]\nIn0=/docs/a.txt\n");
    qv::SettingsStore& store = open();
    EXPECT_EQ(qv::ClearOlderLayout(store), GetParam().cleared);
    // Closing flushes the store and destroys it, so the earlier reference must not be used again.
    // Reopening shows that the deletion reached the file and was not just pending.
    close();
    qv::SettingsStore& again = open();
    // Once General is gone, Title reads as its default; In0 lives in Files and survives either
    // way.
    EXPECT_EQ(qv::ReadText(again, Setting::Title),
              GetParam().cleared ? "Converted by Quorvel" : "Old title");
    EXPECT_EQ(qv::ReadText(again, Setting::In0), "/docs/a.txt");
}

// The match is case-sensitive: "true" and "FALSE" leave the settings alone, and so does "1", a
// value the current layout stores itself.
INSTANTIATE_TEST_SUITE_P(Inputs, OlderLayout,
                         testing::Values(OlderLayoutCase{"True", true},
                                         OlderLayoutCase{"False", true},
                                         OlderLayoutCase{"true", false},
                                         OlderLayoutCase{"FALSE", false},
                                         OlderLayoutCase{"1", false}));
