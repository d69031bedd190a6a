#pragma once
// Script source as an HTML document, coloured as the editor draws it.
#include <QString>

#include "app/common/Synhighlightersci.h"

namespace kestrane {

// A whole HTML page titled `title` holding `source` in a <pre> block, each token in a span
// with its attribute's colours and style.
QString ScriptHtml(const QString& source, const QString& title, const SciAttributes& attributes);

}  // namespace kestrane
