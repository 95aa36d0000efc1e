#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "restart_window/form3_design.h"

// The restart window. It stands in for the main window for a moment, which then loads afresh.
class Form3 final : public platform::Form {
 public:
  static Form3& Instance();

 private:
  Form3();

  void Form_Load() override;
  void Timer1_Timer();

  platform::Timer Timer1{*this};                        // ends the moment
  platform::Line Line1{*this, form3_design::Line1};     // top edge of the frame
  platform::Line Line2{*this, form3_design::Line2};     // bottom edge
  platform::Line Line3{*this, form3_design::Line3};     // right edge
  platform::Line Line4{*this, form3_design::Line4};     // left edge
  platform::Label Label1{*this, form3_design::Label1};  // "NEUSTART"
};
