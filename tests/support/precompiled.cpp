// The tests' precompiled toolkit headers are made with this file.
