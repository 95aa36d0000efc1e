#pragma once

#include <memory>
#include <vector>

#include "platform/design.h"

namespace platform {

namespace qt {
class Window;
}

class Control;

// A top-level window. The object outlives what is on the screen: loading builds the window and its
// controls from their designs, and unloading takes them away again.
class Form {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Loads the window unless it is loaded, and brings it up.
  void Show();

  // Safe inside one of the window's own handlers. The program ends if no window is loaded once the
  // running handler has returned.
  void Unload();
  static void UnloadAll();

  // Of the loaded window with its frame and title bar, from the screen's top left corner.
  Twips Left() const;
  Twips Top() const;
  Twips Width() const;
  void SetLeft(Twips left);
  void SetTop(Twips top);

 protected:
  explicit Form(const FormDesign& design);
  ~Form() = default;

  // Runs once per load: the controls are as designed, the window is not yet visible.
  virtual void Form_Load() = 0;

 private:
  friend class Control;

  struct DeleteLater {
    void operator()(qt::Window* window) const;
  };

  void Load();
  void SetTabOrder();
  void CentreOnScreen();

  const FormDesign design_;
  std::vector<Control*> controls_;  // members of the derived class, from back to front
  std::unique_ptr<qt::Window, DeleteLater> window_;
};

}  // namespace platform
