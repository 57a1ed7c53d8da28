// Graphics drivers leave a few allocations behind. LeakSanitizer can tell them from ours only while the driver is still
// loaded, so under the sanitizers no library is ever unloaded.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
#endif
