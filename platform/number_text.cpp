/*
 * Converts between numbers and text with the user's decimal separator, going through "," to read
 * and "." to write.
 */
#include "platform/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/qt/convert.h"

namespace platform {

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

std::optional<double> TextToNumber(std::string_view text, std::string_view separator) {
  static const QRegularExpression kNumber(R"(^([0-9]+,?[0-9]*|,[0-9]+)([eE][-+]?[0-9]+)?$)");

  QString digits = qt::ToQString(text).trimmed().replace(qt::ToQString(separator), ",");
  if (!kNumber.match(digits).hasMatch()) {
    return std::nullopt;
  }
  bool in_range = false;
  const double number = digits.replace(',', '.').toDouble(&in_range);
  return in_range ? std::optional(number) : std::nullopt;
}

std::string NumberToText(double number, std::string_view separator) {
  // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0,3" with a comma as separator.
  return QString::number(number, 'G', 15).replace('.', qt::ToQString(separator)).toStdString();
}

}  // namespace platform
