#pragma once
// The titles and meanings of the core's record fields (column headers and their tooltips) in the
// editor's language.

#include <QString>

#include <string_view>

namespace bv3::editor {

// The field's title or meaning as the person reads it; a text without a translation stays as
// the core wrote it.
QString translatedFieldText(std::string_view text);

// True when the text is one the translators were given.
bool fieldTextKnown(std::string_view text);

}  // namespace bv3::editor
