// Inside the engine: the token stack and the keyword table shared by the tokenizer, the postfix
// conversion and the evaluators. Callers outside engine/ use engine/engine.h only.
#pragma once

#include "engine/engine.h"

// One entry of a stack of tokens kept as a singly linked list; the head is the top.
struct TOKEN_NODE_STRUCT {
  wchar_t* text;            // heap copy owned by the node; may be null
  TOKEN_NODE_STRUCT* next;  // the node below
};

// Returns the new head: a node holding its own copy of text (none for a null text) above head.
TOKEN_NODE_STRUCT* PushTokenNode(TOKEN_NODE_STRUCT* head, const wchar_t* text);
// Frees the node and its text and returns the node below it; a null node gives null.
TOKEN_NODE_STRUCT* PopTokenNode(TOKEN_NODE_STRUCT* node);
// Frees every node of a stack.
void FreeTokenStack(TOKEN_NODE_STRUCT* head);

// The upper-case words the tokenizer accepts as names ("INV" stands in it twice).
constexpr int KEYWORD_COUNT = 51;
extern const wchar_t* const g_KeywordTable[KEYWORD_COUNT];
