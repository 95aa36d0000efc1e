/*
 * Follows the restart from the click that hides the main window, through the brief frameless
 * window, to the main window's return. The tests check that no input is left over, that clicks and
 * close requests arriving in between have no effect, and that no widgets pile up.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "tests/support/window_test.h"

namespace {

using RestartWindow = WindowTest;

TEST_F(RestartWindow, BringsTheMainWindowBackAsAtStartUp) {
  Type(kA, "3");
  Type(kAlpha, "30");
  Calculate();

  Click(kNeueEingabe);
  EXPECT_FALSE(ShownWindow(kMainTitle));
  ASSERT_TRUE(ShownWindow(kRestartTitle));
  EXPECT_TRUE(ShownWindow(kRestartTitle)->windowFlags().testFlag(Qt::FramelessWindowHint));
  AwaitMainWindow();

  EXPECT_FALSE(ShownWindow(kRestartTitle));
  ASSERT_EQ(VisibleFields().size(), 5);
  EXPECT_EQ(At<QLineEdit>(kField[kA])->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), At(kField[kA]));
  EXPECT_FALSE(At(kCopyButton[kA]));
  EXPECT_EQ(Caption(kFormulaHeading) + Caption(kFormula), "");

  // A flag or an angle left over would spoil this triangle.
  Type(kC, "2");
  // The angle opposite b is 30 degrees, so b = sin(30°)*2 = 1 and a = cos(30°)*2 = 1,732….
  Type(kBeta, "30");
  Calculate();
  EXPECT_EQ(Results(), (std::vector<std::string>{"1,73205080756888", "1", "2", "60", "30"}));
}

TEST_F(RestartWindow, AClickQueuedBehindTheRestartDoesNothing) {
  // Looked up now, because the restart hides the main window before the click is sent.
  QWidget* info_button = At(kInfo);
  Click(kNeueEingabe);
  QTest::mouseClick(info_button, Qt::LeftButton);
  AwaitMainWindow();
  EXPECT_FALSE(ShownWindow(kInfoTitle));
}

TEST_F(RestartWindow, IgnoresCloseRequestsAndLeavesNothingBehind) {
  const auto widget_count = [] {
    // Widgets given to deleteLater live until this event is delivered. Without it they would be
    // counted as leftovers.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
  };
  const auto at_start = widget_count();
  for (int restart = 0; restart < 5; ++restart) {
    Click(kNeueEingabe);
    ShownWindow(kRestartTitle)->close();
    AwaitMainWindow();
  }
  EXPECT_EQ(widget_count(), at_start);
}

}  // namespace
