#pragma once

/// Marks a class or function as part of the module's interface. Everything else is hidden.
#define MEP_API __attribute__((visibility("default")))
