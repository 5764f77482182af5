"""Renders the voice script, the effect recipes and the tunes to the Opus clips that the game plays."""
