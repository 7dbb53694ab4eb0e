// Linked into sanitized programs only. What the GL driver keeps for the life of the process looks like a leak
// once the driver has been unloaded.
extern "C" int dlclose(void*) { return 0; }
