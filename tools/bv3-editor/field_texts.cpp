#include "field_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string>

namespace bv3::editor {

namespace {

// The editing core names its fields in English (its texts travel in files and to the command
// line); this is the editor's copy of those words, which lupdate reads so that translators see
// them. A test holds it in step with the core's fields.
const char* const fieldTexts[] = {
    QT_TRANSLATE_NOOP("RecordField", "Word A"),
    QT_TRANSLATE_NOOP("RecordField", "Service word A: a receiver value, carried through unchanged"),
    QT_TRANSLATE_NOOP("RecordField", "Word B"),
    QT_TRANSLATE_NOOP("RecordField", "Service word B: a receiver value, carried through unchanged"),
    QT_TRANSLATE_NOOP("RecordField", "Word C"),
    QT_TRANSLATE_NOOP("RecordField", "Service word C: a receiver value, carried through unchanged"),
    QT_TRANSLATE_NOOP("RecordField", "Word D"),
    QT_TRANSLATE_NOOP("RecordField", "Service word D: a receiver value, carried through unchanged"),
    QT_TRANSLATE_NOOP("RecordField", "Word G"),
    QT_TRANSLATE_NOOP("RecordField", "Service word G: a receiver value, carried through unchanged"),
    QT_TRANSLATE_NOOP("RecordField", "Value"),
    QT_TRANSLATE_NOOP("RecordField", "The service's 0..15 value: the high four bits of its flag byte"),
    QT_TRANSLATE_NOOP("RecordField", "Flag 3"),
    QT_TRANSLATE_NOOP("RecordField", "Bit 3 of the service's flag byte"),
    QT_TRANSLATE_NOOP("RecordField", "Flag 1"),
    QT_TRANSLATE_NOOP("RecordField", "Bit 1 of the service's flag byte"),
    QT_TRANSLATE_NOOP("RecordField", "Flag 0"),
    QT_TRANSLATE_NOOP("RecordField", "Bit 0 of the service's flag byte"),
    QT_TRANSLATE_NOOP("RecordField", "TS"),
    QT_TRANSLATE_NOOP("RecordField", "The transport stream the service belongs to"),
    QT_TRANSLATE_NOOP("RecordField", "Provider"),
    QT_TRANSLATE_NOOP("RecordField", "The service's provider"),
    QT_TRANSLATE_NOOP("RecordField", "Name"),
    QT_TRANSLATE_NOOP("RecordField", "The service's name; the receiver keeps 19 characters (29 on model 2)"),
    QT_TRANSLATE_NOOP("RecordField", "Ch."),
    QT_TRANSLATE_NOOP(
        "RecordField",
        "The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it"),
    QT_TRANSLATE_NOOP("RecordField", "Word E"),
    QT_TRANSLATE_NOOP("RecordField", "Service word E: read from receiver images only, written as 0x2000"),
    QT_TRANSLATE_NOOP("RecordField", "Word F"),
    QT_TRANSLATE_NOOP("RecordField", "Service word F: read from receiver images only, written as 0x2000"),
    QT_TRANSLATE_NOOP("RecordField", "Flag 2"),
    QT_TRANSLATE_NOOP("RecordField", "Bit 2 of the flag byte: read from receiver images, always set when written"),
    QT_TRANSLATE_NOOP("RecordField", "Byte A"),
    QT_TRANSLATE_NOOP("RecordField", "Service byte A: read from receiver images only, written as 0xFF"),
    QT_TRANSLATE_NOOP("RecordField", "Byte B"),
    QT_TRANSLATE_NOOP("RecordField", "Service byte B: read from receiver images only, written as 0xFF"),
    QT_TRANSLATE_NOOP("RecordField", "TS word C: a receiver value (first column of the TS line)"),
    QT_TRANSLATE_NOOP("RecordField", "Network"),
    QT_TRANSLATE_NOOP("RecordField", "The network the transport stream belongs to"),
    QT_TRANSLATE_NOOP("RecordField", "Long A"),
    QT_TRANSLATE_NOOP("RecordField", "TS number A: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "Long B"),
    QT_TRANSLATE_NOOP("RecordField", "TS number B: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "TS byte A: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "TS byte B: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "TS word A: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "TS word B: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "TS word D: read from and written to receiver images; not in the text"),
    QT_TRANSLATE_NOOP("RecordField", "TS word E: read from and written to receiver images; not in the text"),
    QT_TRANSLATE_NOOP("RecordField", "Long"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna number: a receiver value (blank: never set, all ones)"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna word A: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna word B: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna byte A: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna byte B: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "Byte C"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna byte C: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "Byte D"),
    QT_TRANSLATE_NOOP("RecordField", "Antenna byte D: a receiver value"),
    QT_TRANSLATE_NOOP("RecordField", "The antenna's name"),
    QT_TRANSLATE_NOOP("RecordField", "The provider's name; the receiver keeps 19 characters"),
    QT_TRANSLATE_NOOP("RecordField", "The network's name; the receiver keeps 19 characters"),
    QT_TRANSLATE_NOOP("RecordField", "Network word A: travels between receiver images only"),
    QT_TRANSLATE_NOOP("RecordField", "Network word B: travels between receiver images only"),
};

}  // namespace

bool fieldTextKnown(std::string_view text) {
    return std::any_of(std::begin(fieldTexts), std::end(fieldTexts),
                       [text](const char* known) { return text == known; });
}

QString translatedFieldText(std::string_view text) {
    const std::string source(text);
    return QCoreApplication::translate("RecordField", source.c_str());
}

}  // namespace bv3::editor
