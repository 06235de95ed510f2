


 

@@@@ messages

@@@@ console

@@@@ status 0
