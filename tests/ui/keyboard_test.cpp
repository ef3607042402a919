// The window from the keyboard: one mnemonic per caption, Enter converts, Ctrl+Tab, clickable
// labels.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "support/window_language.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/mnemonic.h"

using namespace Qt::StringLiterals;

namespace {

// The captions the user sees on the window's current tab that a letter could
// pick: buttons, check boxes and options, labels of a field or of their own,
// frame titles that lead to a field, and the tabs themselves.
QList<std::pair<QString, QString>> CaptionsInView(const qv::frmMain& window) {
    QList<std::pair<QString, QString>> captions;
    for (int tab = 0; tab < window.SSTab1->count(); ++tab)
        captions.append({u"tab %1"_s.arg(tab), window.SSTab1->tabText(tab)});
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            caption = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(control);
                 label != nullptr && label->buddy() != nullptr)
            caption = label->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control);
                 frame != nullptr && frame->title().contains(u'&'))
            caption = frame->title();
        if (caption.contains(QRegularExpression(u"\\p{L}"_s)))
            captions.append({control->objectName(), caption});
    }
    return captions;
}

class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        load();
        showActive();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : static_cast<QWidget*>(&window),
                        key, modifiers);
    }
};

class KeyboardIn : public TranslatedWindowTest {
protected:
    void SetUp() override {
        TranslatedWindowTest::SetUp();
        load();
        showActive();
    }
};

// Captions without a letter in English, because their tab has more captions
// than letters under some formats: Open page, shown on every tab after a
// conversion, on the links selection box's General tab; the style sheets'
// field and switch on the Web Page tab of the table and the links selection
// box. A translation may leave them without one too.
const QStringList kNoLetterInEnglish = {u"butOpenPage"_s, u"lblStyleSheets"_s,
                                        u"chkDefaultStyle"_s};

// What is shown at once is one tab's controls, the controls around the tabs
// (which change with the format) and the tab bar: within that, every caption
// needs a letter and no two may share one, in each language.
TEST_P(KeyboardIn, EveryCaptionHasALetterOfItsOwnOnEveryTabUnderEveryFormat) {
    const bool english = QString::fromLatin1(GetParam()) == u"en"_s;
    window.butOpenPage->show();  // as after a conversion to a file
    for (int format = 0; format < window.cmbFormat->count(); ++format) {
        window.cmbFormat->setCurrentIndex(format);
        for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
            window.SSTab1->setCurrentIndex(tab);
            QMap<QChar, QString> taken;
            for (const auto& [name, caption] : CaptionsInView(window)) {
                const QString where = u"%1 (\"%2\") on tab %3 under %4"_s.arg(
                    name, qv::PlainCaption(caption), QString::number(tab),
                    window.cmbFormat->currentText());
                const QChar letter = qv::MnemonicLetter(caption);
                if (kNoLetterInEnglish.contains(name))
                    EXPECT_TRUE(!english || letter.isNull()) << where.toStdString();
                else
                    EXPECT_FALSE(letter.isNull()) << where.toStdString() << " has no mnemonic";
                if (letter.isNull()) continue;
                EXPECT_FALSE(taken.contains(letter))
                    << where.toStdString() << " shares Alt+" << QString(letter).toStdString()
                    << " with " << taken.value(letter).toStdString();
                taken.insert(letter, name);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardIn, kWindowLanguages, LanguageName());

TEST_F(Keyboard, AltAndTheLetterReachesTheControl) {
    QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(window.SSTab1->currentIndex(), qv::frmMain::TabWebPage);
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(window.txtBGImage->hasFocus());

    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(window.txtLanguage->hasFocus());

    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(window.optInput[0]->isChecked());

    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Restore"_s);
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Bar"_s);
}

TEST_F(Keyboard, EnterInAFieldConverts) {
    window.optInput[0]->click();
    window.optOutput[0]->click();
    services.clipboard = u"typed words"_s;
    window.txtHeader->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(services.clipboard.contains(u"typed words"_s));
    EXPECT_EQ(services.beeps, 1);
    // Convert is the default by its caption, not by a frame that looks like the focus.
    EXPECT_FALSE(window.butConvert->isDefault());
    EXPECT_TRUE(window.butConvert->font().bold());

    // The footer takes Enter as a new line; a focused button as its own click.
    window.SSTab1->setCurrentIndex(qv::frmMain::TabWebPage);
    window.txtFooter->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(services.beeps, 1);
    window.butHelp->setFocus();
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(dialogs.helpShown.size(), 1u);
}

TEST_F(Keyboard, CtrlTabGoesRoundTheTabsFromAnywhere) {
    window.cmbFormat->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.SSTab1->currentIndex(), qv::frmMain::TabWebPage);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.SSTab1->currentIndex(), qv::frmMain::TabAbout);
}

TEST_F(Keyboard, ClickableLabelsTakeTheFocusAndAnswerSpaceAndEnter) {
    window.lblAppSize->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(window.lblAppSize->hasFocus());
    press(Qt::Key_Space);
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Restore"_s);
    window.lblAppSize->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_EQ(qv::PlainCaption(window.lblAppSize->text()), u"Bar"_s);
    EXPECT_EQ(services.beeps, 0);  // Enter on the label is the label's, not Convert's

    window.SSTab1->setCurrentIndex(qv::frmMain::TabAbout);
    for (qv::ClickLabel* link : {window.lblWeb, window.lblEmail}) {
        EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus) << link->objectName().toStdString();
        link->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }
    ASSERT_EQ(services.opened.size(), 2u);
    EXPECT_EQ(services.opened[0].scheme(), u"https"_s);
    EXPECT_EQ(services.opened[1].scheme(), u"mailto"_s);
    EXPECT_TRUE(window.grab().save(QStringLiteral(QORVEX_TEST_TMP "/window_link_focus.png")));
}

// The order Tab takes from the format list: the chosen option of each pair
// only, and Open page after the tabs' controls, just before the format list.
TEST_F(Keyboard, TabReachesTheChosenOptionAndOpenPageAfterTheTabs) {
    window.butOpenPage->show();
    window.optInput[0]->click();  // the clipboard
    window.cmbFormat->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int step = 0; step < 60 && order.count(u"cmbFormat"_s) < 2; ++step) {
        order << QApplication::focusWidget()->objectName();
        press(Qt::Key_Tab);
    }
    for (const auto* pair : {&window.optInput, &window.optOutput}) {
        for (const QRadioButton* option : *pair)
            EXPECT_EQ(order.contains(option->objectName()), option->isChecked())
                << option->objectName().toStdString() << " in " << order.join(u' ').toStdString();
    }
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.at(order.size() - 2), u"butOpenPage"_s) << order.join(u' ').toStdString();

    // The arrow keys still choose the other option.
    window.optInput[0]->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    EXPECT_TRUE(window.optInput[1]->isChecked());
}

TEST_F(Keyboard, TheFocusShowsFromTheStart) {
    EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
