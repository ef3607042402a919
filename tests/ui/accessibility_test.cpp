// The window as assistive tools read it: every control a user can act on has a name.
#include <QAccessible>
#include <QRadioButton>
#include <QTabWidget>

#include "app/window/live_preview.h"
#include "support/window_fixture.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/preview_window.h"

using namespace Qt::StringLiterals;

namespace {

// The listed roles count as interactive even where the node is not focusable at the moment; a node
// of another role counts only if it can take focus, which brings in focusable widgets with unusual
// roles. CollectNameless asks this of each node it visits.
bool Interactive(const QAccessibleInterface& node) {
    switch (node.role()) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::PageTab:
        case QAccessible::Link:
            return true;
        default:
            return node.state().focusable;
    }
}

// Every interactive node in view below `node` without a name, by its path.
void CollectNameless(QAccessibleInterface* node, const QString& path, QStringList& nameless,
                     int& interactive) {
    // An invisible node ends the walk for its whole subtree, so the controls on tab pages that are
    // not current are not seen. This is why the test below selects each tab in turn before it
    // walks the window.
    if (node == nullptr || node->state().invisible) return;
    // The role in hexadecimal keeps a node findable when it has no object or no object name: a
    // push button without a name adds "/(2b)" to the path.
    const QString where = path + u"/"_s +
                          (node->object() != nullptr ? node->object()->objectName() : QString()) +
                          u"("_s + QString::number(node->role(), 16) + u")"_s;
    if (Interactive(*node)) {
        ++interactive;
        // Trimming makes a name of nothing but spaces count as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty()) nameless << where;
    }
    // Children are walked even below an interactive node, since a focusable container can hold
    // further controls.
    for (int i = 0; i < node->childCount(); ++i)
        CollectNameless(node->child(i), where, nameless, interactive);
}

using Accessibility = WindowTest;

TEST_F(Accessibility, EveryInteractiveControlOnEveryTabAndInThePreviewHasAName) {
    load();
    showActive();
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        QStringList nameless;
        int interactive = 0;
        CollectNameless(QAccessible::queryAccessibleInterface(&window), QString(), nameless,
                        interactive);
        // Without a minimum count a walk that found nothing would pass, as its list of nameless
        // controls would be empty too.
        EXPECT_GT(interactive, 10) << "the walk reached the tab's controls";
        EXPECT_TRUE(nameless.isEmpty()) << "tab " << tab << ":\n"
                                        << nameless.join(u"\n"_s).toStdString();
    }

    window.butPreview->click();
    QStringList nameless;
    int interactive = 0;
    // The preview is walked from its own window, and only after the click that opens it, because
    // hidden nodes are skipped.
    CollectNameless(QAccessible::queryAccessibleInterface(controller.preview().window()), QString(),
                    nameless, interactive);
    EXPECT_GE(interactive, 2) << "the walk reached the preview's controls";
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(u"\n"_s).toStdString();
}

// Qt's accessibility cache owns the interface, so callers must not delete it.
QAccessibleInterface* Node(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

TEST_F(Accessibility, ClickableLabelsAreButtonsAndLinksThatPress) {
    load();
    showActive();
    const std::pair<QWidget*, QAccessible::Role> rows[] = {
        {window.lblAppSize, QAccessible::Button},
        {window.lblWeb, QAccessible::Link},
        {window.lblEmail, QAccessible::Link},
        {window.lblBanner, QAccessible::Link},
    };
    for (const auto& [control, role] : rows) {
        QAccessibleInterface* node = Node(control);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), role) << control->objectName().toStdString();
        // An ampersand that marks a shortcut in a label's text must not be read out as part of its
        // name.
        EXPECT_FALSE(node->text(QAccessible::Name).contains(u'&'));
        ASSERT_NE(node->actionInterface(), nullptr);
        EXPECT_TRUE(node->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // The press goes through the accessibility interface alone, with no mouse event; the changed
    // name shows that it had the effect of a click.
    Node(window.lblAppSize)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Node(window.lblAppSize)->text(QAccessible::Name), u"Restore"_s);
}

TEST_F(Accessibility, AGreyedBoxIsToldAsMixedAndNotTicked) {
    load();  // an empty store greys "Disable banners"
    ASSERT_EQ(window.chkBanner->checkState(), Qt::PartiallyChecked);
    const QAccessible::State greyed = Node(window.chkBanner)->state();
    // Mixed and checked are separate flags, and both are tested because a greyed box reported as
    // checked as well would be read as ticked.
    EXPECT_TRUE(greyed.checkStateMixed);
    EXPECT_FALSE(greyed.checked);
    EXPECT_EQ(Node(window.chkBanner)->text(QAccessible::Name), u"Disable banners"_s);
    // One toggle takes the box from greyed to ticked, and the mixed flag has to go with it.
    Node(window.chkBanner)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Node(window.chkBanner)->state().checked);
    EXPECT_FALSE(Node(window.chkBanner)->state().checkStateMixed);
}

// The announcement itself reaches a screen reader through the desktop's
// accessibility bus, which the offscreen platform has not: the test that
// reads the window over that bus hears it.
TEST_F(Accessibility, TheStripIsAStatusBarThatTellsTheEndOfARun) {
    load();
    window.optInput[0]->click();
    window.optOutput[0]->click();
    services.clipboard = u"words"_s;
    window.butConvert->click();

    QAccessibleInterface* strip = Node(window.picProgress);
    // The strip is read straight after the click without any wait, so the run has to finish inside
    // the click.
    EXPECT_EQ(strip->role(), QAccessible::StatusBar);
    EXPECT_TRUE(strip->text(QAccessible::Name).startsWith(u"Finished Conversion."_s))
        << strip->text(QAccessible::Name).toStdString();
}

}  // namespace
