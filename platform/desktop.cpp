/*
 * Wraps Qt's message box, clipboard, screen and address opening in the platform's own types. They
 * all need a running Application.
 */
#include "platform/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "platform/qt/convert.h"
#include "platform/qt/current_screen.h"

namespace platform {

void MsgBox(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), qt::ToQString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Otherwise Qt guesses the format, and a text that looks like HTML would be shown as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void ClearClipboard() { QApplication::clipboard()->clear(); }

void SetClipboardText(std::string_view text) {
  QApplication::clipboard()->setText(qt::ToQString(text));
}

Size ScreenSize() {
  // A screen 1024 pixels wide gives 15360 twips, just enough for Form2's test of more than 15359.
  const QSize size = qt::CurrentScreen().size();
  return {qt::ToTwips(size.width()), qt::ToTwips(size.height())};
}

std::int32_t ShellExecuteA(const void*, const char* verb, const char* file, const char*,
                           const char*, std::int32_t) {
  // The two results lie on either side of 32, the limit that Form2::ShellExec tests.
  constexpr std::int32_t kOpened = 33;
  constexpr std::int32_t kNoProgramForIt = 31;
  const bool opened = std::string_view(verb) == "open" && QDesktopServices::openUrl(QUrl(file));
  return opened ? kOpened : kNoProgramForIt;
}

}  // namespace platform
