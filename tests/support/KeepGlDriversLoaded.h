// Include in exactly one source file of a test program that opens a GL context.
//
// Mesa's drivers are unloaded with dlclose, after which the leak checker cannot symbolise (and
// misreports) their allocations; keeping them loaded avoids the false reports. The software
// rasteriser also keeps a few buffers until process exit; those are the driver's, not ours.
#pragma once

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}
extern "C" int dlclose(void*) {
    return 0;
}
