# FTP sources go here
