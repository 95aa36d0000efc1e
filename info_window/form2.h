#pragma once

#include <cstdint>
#include <string>

#include "info_window/form2_design.h"
#include "platform/controls.h"
#include "platform/form.h"

// The info window: what the program is and who wrote it.
class Form2 final : public platform::Form {
 public:
  static Form2& Instance();

  // Hands a document or address to the desktop; true if the desktop reports success.
  static bool ShellExec(std::string Path, std::int32_t WindowStyle = SW_SHOWNORMAL,
                        std::string Operation = "open");

 private:
  static constexpr std::int32_t SW_SHOWNORMAL = 1;

  Form2();

  void Form_Load() override;
  static void Label5_Click();

  platform::Label Label1{*this, form2_design::Label1};           // name and version
  platform::PictureBox Picture1{*this, form2_design::Picture1};  // the cartoon creature
  platform::Label Label2{*this, form2_design::Label2};           // what the program does
  platform::Label Label3{*this, form2_design::Label3};           // the author's name
  platform::Label Label4{*this, form2_design::Label4};           // the author's e-mail address
  platform::Label Label5{*this, form2_design::Label5};           // the link to the home page
  platform::Label Label7{*this, form2_design::Label7};           // the disclaimer
};
