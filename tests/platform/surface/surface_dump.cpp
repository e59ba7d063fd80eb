// An empty entry point that does nothing and exits with status zero.
int main(){}
