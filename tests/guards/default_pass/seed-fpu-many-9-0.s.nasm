
@@@@ messages
FATAL: ran out of symbol space while trying to do something!
@@@@ console

@@@@ status 255
