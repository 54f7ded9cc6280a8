/*
 * Wraps a callable and its data pointer as a test on picks; without a callable every agent passes.
 */
#include "VORAcquisitionFilter.h"

#include <utility>

VORAcquisitionFilter::VORAcquisitionFilter(Method method, void* data) : method_(std::move(method)), data_(data) {}

VORAcquisitionFilter::~VORAcquisitionFilter() = default;

bool VORAcquisitionFilter::Accepts(VORAcquisitionAgent* agent) const { return method_ ? method_(agent, data_) : true; }
