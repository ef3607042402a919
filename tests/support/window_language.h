// The window's texts in one language while a test runs: the translation is installed before
// the window is built, as the program does at start.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "support/window_fixture.h"
#include "ui/window_translation.h"

// Installs the window's translation into `language` for as long as it lives;
// "en" is the texts themselves and installs nothing.
class WindowLanguage {
public:
    explicit WindowLanguage(const QString& language) {
        if (language == QStringLiteral("en")) return;
        for (const QString& folder : qv::TranslationFolders())
            if (m_translator.load(QStringLiteral("qorvex_") + language, folder)) break;
        m_installed = !m_translator.isEmpty() && QCoreApplication::installTranslator(&m_translator);
    }
    ~WindowLanguage() {
        if (m_installed) QCoreApplication::removeTranslator(&m_translator);
    }
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

// Comes first among the fixture's bases, so that the language is in place
// before WindowTest builds the window.
class LanguageOfTheParameter {
protected:
    WindowLanguage language{
        QString::fromLatin1(testing::WithParamInterface<const char*>::GetParam())};
};

// A fresh window in the language the test's parameter names ("en", "de", "fr").
class TranslatedWindowTest : public LanguageOfTheParameter,
                             public WindowTest,
                             public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (QString::fromLatin1(GetParam()) != QStringLiteral("en")) {
            ASSERT_TRUE(language.installed()) << "no translation built for " << GetParam();
        }
    }
};

inline const auto kWindowLanguages = testing::Values("en", "de", "fr");

struct LanguageName {
    std::string operator()(const testing::TestParamInfo<const char*>& info) const {
        return info.param;
    }
};
