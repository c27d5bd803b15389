// A display model with the window's hooks recorded, and a fixture that puts the settings and the
// engine's shared key evaluator back to their start values for every test.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/settings.h"
#include "engine/engine.h"
#include "shell/led_model.h"

// A fresh folder under the system's temporary folder; the caller removes it.
inline std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallix-display-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return {};
  return std::filesystem::path(buffer.data());
}

class RecordingDisplay : public CLEDModel {
 public:
  using CLEDModel::TokenCount;

  int repaints = 0;
  int equalsRepaints = 0;
  int tipsHidden = 0;
  std::vector<int> tips;           // token index of every syntax-tip request
  std::vector<UINT> notifications; // messages to the frame
  int timersStarted = 0;
  int timersStopped = 0;
  BOOL macroEditing = FALSE;

  void HideVisualHelp() override { ++tipsHidden; }

 protected:
  void Repaint() override { ++repaints; }
  void RepaintEqualsMark() override { ++equalsRepaints; }
  void ShowSyntaxTip(int tokenIndex) override { tips.push_back(tokenIndex); }
  BOOL IsMacroEditing() const override { return macroEditing; }
  void NotifyParent(UINT message) override { notifications.push_back(message); }
  void StartHoldTimer() override { ++timersStarted; }
  void StopHoldTimer() override { ++timersStopped; }
};

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_InputMode = L"String-Standard";
    g_OutputMode = L"United States";
    g_EnableTooltip = 1;
    g_DisplayFormat = BTN_NORM;
    g_WordSize = 8;
    SetAngleMode(ANGLE_DEG);
    ClearCalcError();
  }
  void TearDown() override { ClearCalcError(); }

  void Press(const std::vector<int>& codes) {
    for (int code : codes) display.OnButton(code);
  }
  std::wstring Text() const { return display.GetLineText().str(); }
  std::wstring Tokens() const { return display.GetLineTokens().str(); }

  RecordingDisplay display;
};
