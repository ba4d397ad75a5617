// The base that keeps owners of Windows objects from being copied, so each object is released exactly once.
#pragma once

class NonCopyable {
  public:
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};
