// The phone's message box drawn on the phone screen: a pop-up across the screen with the caption,
// the wrapped text and a soft-key strip of its buttons ("OK"; "OK" and "Cancel"; "Yes" and "No";
// "Retry" and "Cancel"). A nested loop runs until an answer: the left soft key (VK_F1), the
// action key or a tap on the left label give the first button; the right soft key or a tap on the
// right label the second; Back gives IDCANCEL, or for a box without a Cancel button its last
// button (IDOK for MB_OK, IDNO for MB_YESNO). These are the answers the headless backend gives
// when a test leaves a box unanswered, so a recorded run and a real one agree. The owner is
// disabled while the box is up.
//
// Backends call it to show MessageBox on the phone screen (the desktop backend does; the
// headless one records and answers without drawing).
#pragma once

#include "platform/core/types.h"
#include "platform/user/user.h"

// The box also ends with its Back answer (MessageBoxBackAnswer) when the program is to end.
int ShowPhoneMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// The answer a fresh press of `key` gives a box of that type (the keys above), 0 for a key that
// answers nothing or a repeat of a key held since before. Every box reads its keys through it.
int BoxAnswerOfKey(UINT type, UINT key, LPARAM keyData);
// As BoxAnswerOfKey; a press that answers is the box's whole (ClaimKeyPress): its release and
// repeats reach no window once the box is gone, so the window below never takes the key that
// answered the box for one of its own (Enter or Back closing a page).
int AnswerBoxWithKey(UINT type, UINT key, LPARAM keyData);
