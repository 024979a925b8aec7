#pragma once

namespace kvw1z {

// From 2019, program setting 1055 gives Quebec returns a default value of keyword 16596 (T1) or
// 28903 (the other return types).
void ApplySetupOption1055();

}  // namespace kvw1z
