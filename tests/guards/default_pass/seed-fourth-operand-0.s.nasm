
@@@@ messages
FATAL: n == 3 at line 736
@@@@ console

@@@@ status 100
