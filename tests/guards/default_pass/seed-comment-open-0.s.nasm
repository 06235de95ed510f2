ret

@@@@ messages
FATAL: the input holds a /* comment that is never closed

@@@@ console

@@@@ status 1
