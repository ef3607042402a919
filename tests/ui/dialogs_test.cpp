// The real dialogs' parts that need no user: filters in Qt's form, and the help window.
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBrowser>

#include "support/scripted_services.h"

using namespace Qt::StringLiterals;

namespace {

// Checks the rewriting of file filters into Qt's form and the help window, neither of which waits
// for a user. In a filter, semicolons between patterns become spaces, pairs are joined by ";;",
// and "*.*" becomes "*", which also matches names without a dot. showHelp() creates the window
// that helpWindow() then returns.
TEST(QtFileFilter, RewritesDescriptionAndPatternPairs) {
    EXPECT_EQ(qv::QtFileFilter(u"Text (*.txt)|*.txt|All (*.*)|*.*"_s), u"Text (*.txt);;All (*)"_s);
    EXPECT_EQ(qv::QtFileFilter(u"HTML (*.html;*.htm)|*.html;*.htm|All (*.*)|*.*"_s),
              u"HTML (*.html *.htm);;All (*)"_s);
    EXPECT_EQ(qv::QtFileFilter(u"Plain|*.txt"_s), u"Plain (*.txt)"_s);
    EXPECT_EQ(qv::QtFileFilter(u"Odd one out"_s), QString());  // a name without patterns
}

TEST(HelpWindow, OpensTheHelpFileAtItsContents) {
    QWidget parent;
    qv::QtDialogs dialogs(&parent);
    dialogs.showHelp(QStringLiteral(QORVEX_HELP_FILE));
    const QTextBrowser* help = dialogs.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), u"Quorvel Help"_s);
    const QString text = help->toPlainText();
    for (const char* topic : {"Output formats", "HTML Table", "Links Selection Box", "Qorvex FILE",
                              "Qorvex.conf", "clipboard manager"})
        EXPECT_TRUE(text.contains(QLatin1StringView(topic))) << topic;
    dialogs.showHelp(QStringLiteral(QORVEX_HELP_FILE));
    // The same pointer means the second call reused the window.
    EXPECT_EQ(dialogs.helpWindow(), help);  // one window, shown again
}

TEST(HelpWindow, AMissingHelpFileIsReportedInTheWindow) {
    qv::QtDialogs dialogs(nullptr);
    dialogs.showHelp(u"/nonexistent/Qorvex.hlp"_s);
    // A file that cannot be found still opens the window, whose text then names the path.
    ASSERT_NE(dialogs.helpWindow(), nullptr);
    EXPECT_TRUE(dialogs.helpWindow()->toPlainText().contains(u"/nonexistent/Qorvex.hlp"_s));
}

}  // namespace
