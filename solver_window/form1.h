#pragma once

#include <array>

#include "platform/controls.h"
#include "platform/form.h"
#include "solver_window/form1_design.h"
#include "solver_window/triangle.h"

// The main window: the drawing with its five fields, the results and the commands.
class Form1 final : public platform::Form {
 public:
  static Form1& Instance();

 private:
  enum class Kind { kSide, kAngle };

  // One of the five quantities: its share of the triangle state, and its controls.
  struct Quantity {
    Kind kind;
    double& value;
    std::int16_t& entered;
    platform::TextBox& field;
    platform::Label& result;
    platform::CommandButton& copy_button;
  };

  Form1();

  void Form_Load() override;
  static void Text_KeyPress(char16_t& key);
  void Text_Change(const Quantity& changed);
  void Command6_Click();
  static void cmd_Click(const Quantity& quantity);
  static void Command1_Click();
  static void Command3_Click();
  static void Command2_Click();

  bool FehlerEingabeWinkel() const;  // the angle check: true when it has reported an error
  static void Fehlerbehandlung();    // the error message

  void HideFieldsRuledOutBy(const Quantity& changed);
  bool EnteredTextsAreNumbers() const;
  void ShowResults(std::string_view formula);

  Triangle triangle_;

  platform::TextBox Text1{*this, form1_design::Text1};  // side a
  platform::TextBox Text2{*this, form1_design::Text2};  // side b
  platform::TextBox Text3{*this, form1_design::Text3};  // hypotenuse c
  platform::TextBox Text4{*this, form1_design::Text4};  // Alpha, in degrees
  platform::TextBox Text5{*this, form1_design::Text5};  // Beta, in degrees

  // The results, which take the place of the fields.
  platform::Label lbl_a{*this, form1_design::lbl_a};
  platform::Label lbl_b{*this, form1_design::lbl_b};
  platform::Label lbl_c{*this, form1_design::lbl_c};
  platform::Label lbl_alpha{*this, form1_design::lbl_alpha};
  platform::Label lbl_beta{*this, form1_design::lbl_beta};

  // Their copy buttons.
  platform::CommandButton cmd_a{*this, form1_design::cmd_a};
  platform::CommandButton cmd_b{*this, form1_design::cmd_b};
  platform::CommandButton cmd_c{*this, form1_design::cmd_c};
  platform::CommandButton cmd_alpha{*this, form1_design::cmd_alpha};
  platform::CommandButton cmd_beta{*this, form1_design::cmd_beta};

  platform::CommandButton Command6{*this, form1_design::Command6};   // "BERECHNEN"
  platform::Label Label7{*this, form1_design::Label7};               // heading of the formula
  platform::Label Label6{*this, form1_design::Label6};               // the formula used
  platform::Frame Frame1{*this, form1_design::Frame1};               // the bar along the bottom
  platform::CommandButton Command1{Frame1, form1_design::Command1};  // "neue Eingabe"
  platform::CommandButton Command3{Frame1, form1_design::Command3};  // "INFO"
  platform::CommandButton Command2{Frame1, form1_design::Command2};  // "EXIT"
  platform::Label Label8{Frame1, form1_design::Label8};              // warns of implausible input

  const std::array<Quantity, 5> quantities_{{
      {Kind::kSide, triangle_.a, triangle_.entered_a, Text1, lbl_a, cmd_a},
      {Kind::kSide, triangle_.b, triangle_.entered_b, Text2, lbl_b, cmd_b},
      {Kind::kSide, triangle_.c, triangle_.entered_c, Text3, lbl_c, cmd_c},
      {Kind::kAngle, triangle_.alpha, triangle_.entered_alpha, Text4, lbl_alpha, cmd_alpha},
      {Kind::kAngle, triangle_.beta, triangle_.entered_beta, Text5, lbl_beta, cmd_beta},
  }};
};
