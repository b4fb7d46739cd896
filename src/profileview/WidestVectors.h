#pragma once

// Compiles a function once for each vector width of x86-64 and picks the widest the processor has
// when the program loads. ThreadSanitizer cannot run that choice before it has started itself, so
// its builds keep the one baseline version.
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__)) && \
    !defined(__SANITIZE_THREAD__)
#define TARVIX_WIDEST_VECTORS [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define TARVIX_WIDEST_VECTORS
#endif
