/*
 * Builds the caption afresh on each call, decoding both parts as UTF-8.
 */
#include "ui/window_caption.h"

#include "convert/version.h"

using namespace Qt::StringLiterals;

namespace qv {

QString WindowCaption() {
    return QString::fromUtf8(kProductName) + u" v"_s + QString::fromUtf8(kVersionText);
}

}  // namespace qv
