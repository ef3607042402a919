#include "platform/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

QString HelpFilePath() {
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString name = executable.completeBaseName() + QStringLiteral(".hlp");
    const QString beside = executable.path() + u'/' + name;
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir::cleanPath(executable.path() + u'/' +
                                              QStringLiteral(QORVEX_DATA_FROM_BIN) + u'/' + name);
    return QFileInfo::exists(installed) ? installed : beside;
}

}  // namespace qv
