/*
 * Takes Form1's place for 50 ms: Form_Load unloads Form1 and starts Timer1, whose tick unloads
 * this form and shows Form1.
 */
#include "restart_window/form3.h"

#include "solver_window/form1.h"

Form3& Form3::Instance() {
  static Form3 instance;
  return instance;
}

Form3::Form3() : Form(form3_design::Window) {
  Timer1.on_timer = [this] { Timer1_Timer(); };
}

void Form3::Form_Load() {
  Form1::Instance().Unload();
  Timer1.SetInterval(std::chrono::milliseconds(50));
}

void Form3::Timer1_Timer() {
  Unload();
  Form1::Instance().Show();
}
