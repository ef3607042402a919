// Captions with a keyboard mnemonic: the "&" before the letter that Alt picks.
#pragma once

#include <QChar>
#include <QString>

namespace qv {

// The caption as it reads: the mnemonic's "&" taken out, "&&" read as one "&".
QString PlainCaption(const QString& caption);

// The letter Alt picks in `caption`, in lower case; null when it has none.
QChar MnemonicLetter(const QString& caption);

// `caption` with `letter` as its mnemonic: the first word that starts with it,
// else its first occurrence; unchanged when it holds no such letter.
QString WithMnemonic(const QString& caption, QChar letter);

}  // namespace qv
