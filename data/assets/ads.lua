return {
  SO_Ads "SO_Ads" {},
  DB_Ads "DB_Ads" {},
  DB_InHouseAds "DB_InHouseAds" {},
}
