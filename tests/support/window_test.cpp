/*
 * Drives the program's real windows inside the test process with Qt's test functions and reads
 * their widgets back. Controls are found by their place in the visible main window, so most
 * helpers need that window to be shown first, which Reload ensures. The private desktop is set up
 * in main before the application object, and both stay alive while the tests run.
 */
#include "tests/support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/application.h"
#include "solver_window/form1.h"

namespace {

template <typename Widget>
Widget& Require(Place place) {
  Widget* widget = At<Widget>(place);
  if (!widget) {
    throw std::runtime_error(std::string("no visible ") + Widget::staticMetaObject.className());
  }
  return *widget;
}

}  // namespace

void WindowTest::Reload() {
  platform::Form::UnloadAll();
  Form1::Instance().Show();
  AwaitMainWindow();
}

const PrivateDesktop& TheDesktop() {
  static const PrivateDesktop desktop;
  return desktop;
}

QWidget* ShownWindow(const QString& title) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) {
      return window;
    }
  }
  return nullptr;
}

void AwaitMainWindow() {
  constexpr int kPatience = 20'000;  // milliseconds
  // A failed assertion leaves just this function, not its caller. The first one also keeps a null
  // window from reaching the second wait.
  ASSERT_TRUE(QTest::qWaitFor([] { return ShownWindow(kMainTitle) != nullptr; }, kPatience));
  ASSERT_TRUE(QTest::qWaitForWindowActive(ShownWindow(kMainTitle), kPatience));
}

void Click(Place place) { QTest::mouseClick(&Require<QWidget>(place), Qt::LeftButton); }

void Type(Quantity quantity, std::string_view keys) {
  auto& field = Require<QLineEdit>(kField[quantity]);
  field.setFocus();
  for (const char key : keys) {
    QTest::keyClick(&field, key);
  }
}

std::string Calculate() {
  std::string message;
  QTimer reader;
  // A message box can hold up Click in an event loop of its own, so the reader has to be running
  // beforehand. With an interval of 0 it fires whenever that loop has no other events, takes the
  // text and closes the box. Texts of several boxes in a row are joined without a separator.
  reader.callOnTimeout([&message] {
    if (auto* box = qobject_cast<QMessageBox*>(ShownWindow(kMessageTitle))) {
      EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
      message += box->text().toStdString();
      box->accept();
    }
  });
  reader.start(0);
  Click(kBerechnen);
  return message;
}

std::string Caption(Place place) {
  const auto* label = At<QLabel>(place);
  return label ? label->text().replace('\n', ' ').toStdString() : "";
}

std::vector<std::string> Results() {
  std::vector<std::string> results;
  for (const Place place : kField) {
    if (At<QLabel>(place)) {
      results.push_back(Caption(place));
    }
  }
  return results;
}

std::vector<Quantity> VisibleFields() {
  std::vector<Quantity> visible;
  std::ranges::copy_if(kQuantities, std::back_inserter(visible),
                       [](Quantity quantity) { return At<QLineEdit>(kField[quantity]); });
  return visible;
}

void ExpectWholeCaptions(const QString& title) {
  for (const auto* label : ShownWindow(title)->findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty()) {
      // The size hint is the room the text asks for; a smaller label would cut it off.
      EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
      EXPECT_LE(label->sizeHint().height(), label->height()) << label->text().toStdString();
    }
  }
}

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no window, so it ends here without starting an X server.
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  TheDesktop();
  const platform::Application application(argc, argv, kMessageTitle);
  return RUN_ALL_TESTS();
}
