#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

#include "info_window/form2.h"
#include "tests/support/window_test.h"

namespace {

using InfoWindow = WindowTest;

TEST_F(InfoWindow, ShellExecReportsWhetherTheAddressWasOpened) {
  // A shell would interpret these characters, so the exact match below shows that the address
  // arrives unaltered.
  constexpr const char* kAddress = "https://example.org/a;b$(c)&d";
  EXPECT_FALSE(Form2::ShellExec(kAddress, 1, "print"));
  EXPECT_TRUE(Form2::ShellExec(kAddress));
  EXPECT_TRUE(Eventually([] { return TheDesktop().OpenedAddresses().ends_with('\n'); }));
  EXPECT_EQ(TheDesktop().OpenedAddresses(), std::string(kAddress) + "\n");

  const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
  qputenv("PATH", "/nonexistent");
  std::filesystem::remove(TheDesktop().Browser());
  EXPECT_FALSE(Form2::ShellExec(kAddress));
}

TEST_F(InfoWindow, CaptionsAreWholeAndLegibleUnderADarkScheme) {
  const auto restore = qScopeGuard([light = qApp->palette()] { QApplication::setPalette(light); });
  QApplication::setPalette(QPalette(QColor(Qt::darkGray).darker()));
  // Makes sure the application's palette really has light text, or the labels' dark text would
  // prove nothing.
  ASSERT_GT(qApp->palette().windowText().color().lightness(), 200);

  Click(kInfo);
  ExpectWholeCaptions(kInfoTitle);
  for (const auto* label : ShownWindow(kInfoTitle)->findChildren<QLabel*>()) {
    EXPECT_LT(qGray(label->palette().windowText().color().rgb()), 100) << qPrintable(label->text());
  }
}

}  // namespace
