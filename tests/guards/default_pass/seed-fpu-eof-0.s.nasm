fld 	 st1
 

@@@@ messages

@@@@ console

@@@@ status 0
