// The allocator's settings, read by jemalloc when it starts, before main. A board
// makes tens of thousands of objects of a few sizes (its elements, their skins
// and ids); in one-page slabs, those of an element's size needed a new slab for
// every sixteen. Slabs of eight pages make that rare. The program's few threads
// share one arena, which keeps fewer partly used pages than one per thread.
// The platform's link options keep this file in every program (see
// platform/CMakeLists.txt): nothing else refers to it.
#if defined(ZOV_WITH_JEMALLOC)
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "slab_sizes:1-4096:8,narenas:1";
}
#endif
