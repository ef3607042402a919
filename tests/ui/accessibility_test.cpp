// The window as assistive tools read it: every control a user can act on has a name.
#include <QAccessible>
#include <QTabWidget>

#include "app/window/live_preview.h"
#include "support/window_fixture.h"
#include "ui/preview_window.h"

using namespace Qt::StringLiterals;

namespace {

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
    if (node == nullptr || node->state().invisible) return;
    const QString where = path + u"/"_s +
                          (node->object() != nullptr ? node->object()->objectName() : QString()) +
                          u"("_s + QString::number(node->role(), 16) + u")"_s;
    if (Interactive(*node)) {
        ++interactive;
        if (node->text(QAccessible::Name).trimmed().isEmpty()) nameless << where;
    }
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
        EXPECT_GT(interactive, 10) << "the walk reached the tab's controls";
        EXPECT_TRUE(nameless.isEmpty()) << "tab " << tab << ":\n"
                                        << nameless.join(u"\n"_s).toStdString();
    }

    window.butPreview->click();
    QStringList nameless;
    int interactive = 0;
    CollectNameless(QAccessible::queryAccessibleInterface(controller.preview().window()), QString(),
                    nameless, interactive);
    EXPECT_GE(interactive, 2) << "the walk reached the preview's controls";
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(u"\n"_s).toStdString();
}

}  // namespace
