/*
 * Calls a stored method with its data pointer; without a method the condition holds.
 */
#include "VORCondition.h"

#include <utility>

VORCondition::VORCondition(Method method, void* data) : method_(std::move(method)), data_(data) {}

VORCondition::~VORCondition() = default;

bool VORCondition::Evaluate() { return method_ ? method_(data_) : true; }
