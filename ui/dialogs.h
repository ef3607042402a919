// The window's dialogs behind one seam: file open and save, colour, help.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QTextBrowser;
class QWidget;

namespace qv {

// What the handlers ask of the common dialogs. Filters come in the pairs form
// "Text (*.txt)|*.txt|All (*.*)|*.*": a description, then its patterns
// separated by ";". Every dialog answers nothing when the user cancels it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The files chosen to open, one or several, in the order the dialog gives.
    virtual std::optional<QStringList> openFileNames(const QString& filter) = 0;
    // `defaultExtension` (".html") is added to a name typed without one.
    virtual std::optional<QString> saveFileName(const QString& filter,
                                                const QString& defaultExtension) = 0;
    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
    // Opens the help file (HTML) at its contents, in the program's help window;
    // a file that cannot be read is reported there.
    virtual void showHelp(const QString& helpFile) = 0;

protected:
    Dialogs() = default;
    Dialogs(const Dialogs&) = default;
    Dialogs& operator=(const Dialogs&) = default;
};

// The pairs form as Qt writes filters: "Text (*.txt);;All (*)". A pattern
// "*.*" becomes "*", since a Linux file name need not have a dot.
QString QtFileFilter(const QString& pairsFilter);

// The real dialogs, over `parent`: the only code that calls QFileDialog and
// QColorDialog. Like one shared dialog component, it remembers the file name
// chosen last and offers it again.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent);
    ~QtDialogs() override;

    std::optional<QStringList> openFileNames(const QString& filter) override;
    std::optional<QString> saveFileName(const QString& filter,
                                        const QString& defaultExtension) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    void showHelp(const QString& helpFile) override;

private:
    QWidget* m_parent;
    QString m_fileName;
    QPointer<QTextBrowser> m_help;  // made on first use, reused after

public:
    // The help window, once help has been shown.
    const QTextBrowser* helpWindow() const;
};

}  // namespace qv
