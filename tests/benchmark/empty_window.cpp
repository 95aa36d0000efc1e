// The yardstick: what Qt alone costs for a window of the main window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Empty");
  window.setFixedSize(583, 358);
  window.show();
  return QApplication::exec();
}
