// Dropping on the window: a file becomes the input, text goes to an open preview, the rest is
// refused.
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

#include "app/window/live_preview.h"
#include "support/window_fixture.h"
#include "ui/controls.h"
#include "ui/preview_window.h"

using namespace Qt::StringLiterals;

namespace {

class Drop : public WindowTest {
protected:
    void SetUp() override {
        load();
        window.optInput[0]->click();  // a drop must choose the file input itself
        window.cmbInFile->setEditText(u"before.txt"_s);
        window.cmbOutFile->setEditText(u"before.html"_s);
    }

    // Drags `data` over the window and, when the window takes it, lets go:
    // answers whether the window took it.
    bool drop(QMimeData& data) {
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent release(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &release);
        return release.isAccepted();
    }

    bool dropText(const QString& text) {
        QMimeData data;
        data.setText(text);
        return drop(data);
    }

    bool inputAsBefore() const {
        return window.optInput[0]->isChecked() &&
               window.cmbInFile->currentText() == u"before.txt"_s &&
               window.cmbOutFile->currentText() == u"before.html"_s;
    }
};

TEST_F(Drop, AFileBecomesTheInputAndNamesTheOutputAsBrowseDoes) {
    const QString notes = path(u"notes.txt"_s);
    QMimeData data;
    data.setUrls({QUrl(u"https://example.com/page"_s), QUrl::fromLocalFile(dir.path()),
                  QUrl::fromLocalFile(notes)});
    ASSERT_TRUE(drop(data));
    EXPECT_TRUE(window.optInput[1]->isChecked());
    EXPECT_EQ(window.cmbInFile->currentText(), notes);
    EXPECT_EQ(window.cmbOutFile->currentText(), notes + u".html"_s);
    EXPECT_TRUE(services.asked.empty());
}

TEST_F(Drop, WhatNothingWouldUseIsRefused) {
    QMimeData picture;
    picture.setData(u"image/png"_s, QByteArray("\x89PNG", 4));
    QMimeData folderAndWeb;
    folderAndWeb.setUrls({QUrl::fromLocalFile(dir.path()), QUrl(u"https://example.com/"_s)});

    EXPECT_FALSE(drop(picture));
    EXPECT_FALSE(drop(folderAndWeb));
    EXPECT_FALSE(dropText(u"text with no preview open"_s));
    EXPECT_TRUE(inputAsBefore());
}

TEST_F(Drop, TextIsShownInTheOpenPreviewAndConvertsNothing) {
    window.butPreview->click();
    ASSERT_TRUE(dropText(u"dropped words at www.example.com"_s));
    controller.preview().refresh();  // rather than wait for the delay
    EXPECT_TRUE(controller.preview().window()->html().contains(u"dropped words"_s));
    EXPECT_TRUE(inputAsBefore());
    EXPECT_TRUE(services.clipboard.isEmpty());
    EXPECT_EQ(services.beeps, 0);

    window.butPreview->click();  // closed: text has nowhere to go again
    EXPECT_FALSE(dropText(u"more words"_s));
}

}  // namespace
