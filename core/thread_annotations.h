#pragma once

// Clang's thread-safety analysis (-Wthread-safety): which mutex guards a member, which lock a
// function needs or takes. Other compilers see nothing; the analysis runs in the clang build.
#if defined(__clang__)
#define TOLVANE_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define TOLVANE_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) TOLVANE_THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY TOLVANE_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) TOLVANE_THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) TOLVANE_THREAD_ANNOTATION(pt_guarded_by(x))
#define REQUIRES(...) TOLVANE_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) TOLVANE_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TOLVANE_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) TOLVANE_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define EXCLUDES(...) TOLVANE_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define RETURN_CAPABILITY(x) TOLVANE_THREAD_ANNOTATION(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS TOLVANE_THREAD_ANNOTATION(no_thread_safety_analysis)
