/*
 * Makes a horizontal scroll view settle on whole pages. Awake measures the page spacing, the end
 * of a drag starts MoveToPosition, and that task picks a page, glides towards it and lets
 * SetWindow place it exactly. Methods that move or reset the view stop running tasks first, so two
 * glides never compete for the position.
 */
#include "shop/OnScroll.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "run/UI.h"
#include "shop/ScrollDot.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(OnScroll);
MOODCUT_POINTER_HANDLER(OnScroll, Drag);

void OnScroll::Describe(platform::TypeBuilder<OnScroll>& t) {
  t.Field("_scrollRect", &OnScroll::_scrollRect)
      .Field("_returnMultiplier", &OnScroll::_returnMultiplier)
      .Field("border", &OnScroll::border)
      .Field("borderCanvGr", &OnScroll::borderCanvGr)
      .Field("highlight", &OnScroll::highlight)
      .Field("highlightCanvGr", &OnScroll::highlightCanvGr)
      .Field("_colorOn", &OnScroll::_colorOn)
      .Field("_colorOff", &OnScroll::_colorOff);
  t.Method("SetWindow", &OnScroll::SetWindow)
      .Method("SetPosition", &OnScroll::SetPosition)
      .Method("ResetDrag", &OnScroll::ResetDrag);
}

void OnScroll::Awake() {
  HideBorder();
  if (highlightCanvGr) UIExtensions::HideCanvasGroup(*highlightCanvGr);
  if (!_scrollRect) _scrollRect = gameObject().GetComponent<platform::ScrollView>();
  if (_scrollRect && _scrollRect->content()) _count = static_cast<int>(_scrollRect->content()->gameObject().children().size());
  if (_count >= 2) {
    // Positions run from 0 to 1: five pages lie 0.25 apart, and _infelicity, the glide's stride
    // per frame, is then 0.015625.
    _step = 1.0f / static_cast<float>(_count - 1);
    _infelicity = _step / 16.0f;
  } else {
    // One page has no neighbours to glide to; the pages then stay where they are.
    platform::LogLine("shop scroller " + gameObject().name + " has fewer than two pages; it will not page");
  }
  for (ScrollDot* dot : gameObject().GetComponentsInChildren<ScrollDot>()) {
    const auto& children = dot->gameObject().children();
    // A dot without a child still gets a null entry, which keeps the index of each dot equal to
    // its page number.
    _dots.push_back(children.empty() ? nullptr : children.front()->GetComponent<platform::Image>());
  }
  JoinForLife(UI::onState, &OnScroll::ResetScroll);
}

float OnScroll::Position() const { return _scrollRect ? _scrollRect->horizontalNormalizedPosition() : 0.0f; }

void OnScroll::HideBorder() {
  if (borderCanvGr) UIExtensions::HideCanvasGroup(*borderCanvGr);
}

void OnScroll::SetDotsColors(int id) {
  for (size_t i = 0; i < _dots.size(); ++i)
    if (_dots[i]) UIExtensions::SetImageColor(*_dots[i], static_cast<int>(i) == id ? _colorOn : _colorOff);
}

void OnScroll::SetWindow(int id) {
  StopAllTasks();
  HideBorder();
  if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(_step * static_cast<float>(id));
  SetDotsColors(id);
  // Listeners are told after the position and dots are set, for a finished glide and a direct jump
  // alike.
  onSetWindow.Raise();
}

void OnScroll::SetPosition() {
  StopAllTasks();
  StartTask(MoveToPosition());
}

// Leaves the view where it is: no page is chosen and the dots keep their colours.
void OnScroll::ResetDrag() {
  StopAllTasks();
  HideBorder();
}

// Reacts only to the shop state, and then returns to the first page.
void OnScroll::ResetScroll(CanvasState canvasState) {
  if (canvasState != CanvasState::Shop) return;
  StopAllTasks();
  HideBorder();
  SetWindow(0);
  SetDotsColors(0);
}

void OnScroll::OnBeginDrag(const platform::PointerEvent&) {
  StopAllTasks();
  HideBorder();
  onBeginDrag.Raise();
}

void OnScroll::OnEndDrag(const platform::PointerEvent&) { SetPosition(); }

platform::FrameTask OnScroll::MoveToPosition() {
  if (!_scrollRect || _count < 2) co_return;
  const float p = Position();
  // Negative while the content moves left, that is towards the later pages.
  const float v = _scrollRect->velocity.x;
  // Truncation gives the page at or before the position: with five pages, 0.30 / 0.25 is 1.2, so
  // page 1.
  _id = static_cast<int>(p / _step);
  bool up = false;
  float bound = 0.0f;
  if (v >= 0.0f) {
    if (p == 1.0f) co_return;
    _startPosition = _step * static_cast<float>(_id + 1);
    // The threshold lies _returnMultiplier of a page short of the later page. With five pages and
    // a multiplier of 0.25 it is 0.4375: from 0.30 the view goes back to page 1, from 0.45 on to
    // page 2.
    _initialPosition = _step * static_cast<float>(_id + 1) - _step * _returnMultiplier;
    _finalPosition = _step * static_cast<float>(_id) + _infelicity;
    if (p < _initialPosition) {
      bound = _finalPosition;
    } else {
      ++_id;
      up = true;
      bound = _startPosition;
    }
  } else {
    if (p == 0.0f) co_return;
    _startPosition = _step * static_cast<float>(_id);
    // Mirrored for movement towards later pages: with the same numbers the threshold is 0.3125, so
    // 0.30 returns to page 1 while 0.35 goes on to page 2.
    _initialPosition = _step * static_cast<float>(_id) + _step * _returnMultiplier;
    _finalPosition = _step * static_cast<float>(_id + 1) - _infelicity;
    if (p > _initialPosition) {
      ++_id;
      up = true;
      bound = _finalPosition;
    } else {
      bound = _startPosition;
    }
  }
  // Pulled past the last page (the view stretches at its ends): the last page is the one to
  // come back to, not one that does not exist.
  if (_id > _count - 1) {
    // With those numbers, letting go at 1.10 while moving left passes the threshold of 1.0625 and
    // gives page 5 of 0 to 4; the glide then runs back down to 1.
    _id = _count - 1;
    up = false;
    bound = _step * static_cast<float>(_id);
  }
  if (up) {
    while (Position() < bound) {
      // The stride is fixed per frame, not per second, so a whole page takes about sixteen frames
      // at any frame rate.
      _scrollRect->SetHorizontalNormalizedPosition(Position() + _infelicity);
      co_await platform::NextFrame();
    }
  } else {
    while (Position() > bound) {
      _scrollRect->SetHorizontalNormalizedPosition(Position() - _infelicity);
      co_await platform::NextFrame();
    }
  }
  const int page = _id;
  // The loops stop near the page, not exactly on it; SetWindow removes the remainder. It also
  // calls StopAllTasks while this task is still running.
  SetWindow(page);
  SetDotsColors(page);
}
