/*
 * Bundles run, undo and redo callables with one data pointer they share. A missing run method
 * counts as success, a missing undo or redo as failure.
 */
#include "VORAction.h"

VORAction::VORAction(VORStateCommand* owner, Method method, Method undo, Method redo, void* data)
    : owner_(owner), method_(std::move(method)), undo_(std::move(undo)), redo_(std::move(redo)), data_(data) {}

VORAction::~VORAction() = default;

bool VORAction::Run() { return method_ ? method_(data_) : true; }

bool VORAction::Undo() { return undo_ ? undo_(data_) : false; }

bool VORAction::Redo() { return redo_ ? redo_(data_) : false; }

bool VORAction::HasUndo() const { return static_cast<bool>(undo_) || static_cast<bool>(redo_); }
