#include "pipe/RecordText.h"

#include "shell/TextHelpers.h"

namespace kaw::pipe {

QString RecordTextField(const QString& text) { return shell::ReplaceDelimitersWithSpaces(text).trimmed(); }

}  // namespace kaw::pipe
