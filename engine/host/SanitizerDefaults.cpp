// Linked into the executables of a sanitizer build. The game draws through Mesa, whose dynamic TLS
// the leak checker of g++ 12 can misread at exit ("Tracer caught signal 11" after a clean run); its
// __tls_get_addr tracking is off by default. ASAN_OPTIONS still overrides this.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
