// The main view's shared callbacks live in the units of this folder.
